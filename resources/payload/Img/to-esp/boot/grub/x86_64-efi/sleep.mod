Keelview sample payload: placeholder boot loader module "sleep.mod".
