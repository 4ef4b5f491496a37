Keelview sample payload: placeholder boot loader module "gfxterm_menu.mod".
