Keelview sample payload: placeholder boot loader module "hfs.mod".
