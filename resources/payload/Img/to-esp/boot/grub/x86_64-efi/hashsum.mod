Keelview sample payload: placeholder boot loader module "hashsum.mod".
