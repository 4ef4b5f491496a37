Keelview sample payload: placeholder boot loader module "halt.mod".
