Keelview sample payload: placeholder boot loader module "ls.mod".
