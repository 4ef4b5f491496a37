Keelview sample payload: placeholder boot loader module "lssal.mod".
