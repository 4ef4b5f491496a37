Keelview sample payload: placeholder boot loader module "datetime.mod".
