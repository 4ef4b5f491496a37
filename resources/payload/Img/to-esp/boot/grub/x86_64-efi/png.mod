Keelview sample payload: placeholder boot loader module "png.mod".
