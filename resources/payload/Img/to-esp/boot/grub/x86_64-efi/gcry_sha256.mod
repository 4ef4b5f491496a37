Keelview sample payload: placeholder boot loader module "gcry_sha256.mod".
