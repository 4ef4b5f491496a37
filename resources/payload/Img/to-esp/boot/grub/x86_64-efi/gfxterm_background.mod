Keelview sample payload: placeholder boot loader module "gfxterm_background.mod".
