Keelview sample payload: placeholder boot loader module "date.mod".
