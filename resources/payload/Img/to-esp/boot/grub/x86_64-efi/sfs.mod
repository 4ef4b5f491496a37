Keelview sample payload: placeholder boot loader module "sfs.mod".
