Keelview sample payload: placeholder boot loader module "gcry_cast5.mod".
