Keelview sample payload: placeholder boot loader module "configfile.mod".
