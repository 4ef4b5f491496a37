Keelview sample payload: placeholder boot loader module "terminfo.mod".
