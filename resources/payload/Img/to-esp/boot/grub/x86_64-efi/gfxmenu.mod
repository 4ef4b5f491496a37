Keelview sample payload: placeholder boot loader module "gfxmenu.mod".
