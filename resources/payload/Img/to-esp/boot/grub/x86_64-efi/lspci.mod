Keelview sample payload: placeholder boot loader module "lspci.mod".
