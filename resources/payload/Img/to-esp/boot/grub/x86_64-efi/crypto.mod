Keelview sample payload: placeholder boot loader module "crypto.mod".
