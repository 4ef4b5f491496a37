Keelview sample payload: placeholder boot loader module "pgp.mod".
