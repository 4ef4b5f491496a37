Keelview sample payload: placeholder boot loader module "gzio.mod".
