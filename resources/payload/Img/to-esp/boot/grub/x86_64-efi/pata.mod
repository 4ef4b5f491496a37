Keelview sample payload: placeholder boot loader module "pata.mod".
