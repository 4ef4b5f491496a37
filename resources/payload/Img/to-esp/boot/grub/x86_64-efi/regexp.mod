Keelview sample payload: placeholder boot loader module "regexp.mod".
