Keelview sample payload: placeholder boot loader module "help.mod".
