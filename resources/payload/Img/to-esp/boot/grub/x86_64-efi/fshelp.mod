Keelview sample payload: placeholder boot loader module "fshelp.mod".
