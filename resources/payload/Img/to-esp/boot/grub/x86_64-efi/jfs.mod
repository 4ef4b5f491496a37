Keelview sample payload: placeholder boot loader module "jfs.mod".
