Keelview sample payload: placeholder boot loader module "morse.mod".
