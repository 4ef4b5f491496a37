Keelview sample payload: placeholder boot loader module "gcry_rsa.mod".
