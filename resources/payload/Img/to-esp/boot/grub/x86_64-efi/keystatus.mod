Keelview sample payload: placeholder boot loader module "keystatus.mod".
