Keelview sample payload: placeholder boot loader module "true.mod".
