Keelview sample payload: placeholder boot loader module "tpm.mod".
