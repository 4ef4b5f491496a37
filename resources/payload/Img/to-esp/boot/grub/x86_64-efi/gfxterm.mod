Keelview sample payload: placeholder boot loader module "gfxterm.mod".
