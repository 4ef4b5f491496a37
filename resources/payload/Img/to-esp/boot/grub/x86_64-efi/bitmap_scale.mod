Keelview sample payload: placeholder boot loader module "bitmap_scale.mod".
