Keelview sample payload: placeholder boot loader module "cryptodisk.mod".
