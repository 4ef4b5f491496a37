Keelview sample payload: placeholder boot loader module "json.mod".
