Keelview sample payload: placeholder boot loader module "gcry_md4.mod".
