Keelview sample payload: placeholder boot loader module "uhci.mod".
