Keelview sample payload: placeholder boot loader module "tga.mod".
