Keelview sample payload: placeholder boot loader module "ohci.mod".
