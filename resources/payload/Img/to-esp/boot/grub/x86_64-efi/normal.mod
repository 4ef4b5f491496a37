Keelview sample payload: placeholder boot loader module "normal.mod".
