Keelview sample payload: placeholder boot loader module "search.mod".
