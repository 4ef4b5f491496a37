Keelview sample payload: placeholder boot loader module "gcry_camellia.mod".
