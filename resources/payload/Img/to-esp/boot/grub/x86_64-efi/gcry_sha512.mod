Keelview sample payload: placeholder boot loader module "gcry_sha512.mod".
