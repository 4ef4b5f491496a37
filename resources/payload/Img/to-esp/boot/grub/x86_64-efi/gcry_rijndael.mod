Keelview sample payload: placeholder boot loader module "gcry_rijndael.mod".
