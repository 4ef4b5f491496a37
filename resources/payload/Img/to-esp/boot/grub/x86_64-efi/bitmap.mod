Keelview sample payload: placeholder boot loader module "bitmap.mod".
