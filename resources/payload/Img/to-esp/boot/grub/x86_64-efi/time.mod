Keelview sample payload: placeholder boot loader module "time.mod".
