Keelview sample payload: placeholder boot loader module "fat.mod".
