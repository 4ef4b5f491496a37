Keelview sample payload: placeholder boot loader module "gcry_sha1.mod".
