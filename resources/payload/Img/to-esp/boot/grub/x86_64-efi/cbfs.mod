Keelview sample payload: placeholder boot loader module "cbfs.mod".
