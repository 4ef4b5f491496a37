Keelview sample payload: placeholder boot loader module "minicmd.mod".
