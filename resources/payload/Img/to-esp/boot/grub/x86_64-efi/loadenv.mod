Keelview sample payload: placeholder boot loader module "loadenv.mod".
