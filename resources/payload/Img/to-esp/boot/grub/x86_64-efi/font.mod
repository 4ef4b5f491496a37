Keelview sample payload: placeholder boot loader module "font.mod".
