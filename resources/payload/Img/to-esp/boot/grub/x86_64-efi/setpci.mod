Keelview sample payload: placeholder boot loader module "setpci.mod".
