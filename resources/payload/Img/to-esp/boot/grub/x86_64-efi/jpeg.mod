Keelview sample payload: placeholder boot loader module "jpeg.mod".
