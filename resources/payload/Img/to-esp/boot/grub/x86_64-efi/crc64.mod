Keelview sample payload: placeholder boot loader module "crc64.mod".
