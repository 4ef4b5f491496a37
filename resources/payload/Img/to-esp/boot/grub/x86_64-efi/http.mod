Keelview sample payload: placeholder boot loader module "http.mod".
